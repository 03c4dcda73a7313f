# Chapter pack 6: its hub and its levels replayed.
