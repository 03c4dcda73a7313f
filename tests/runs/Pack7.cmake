# Chapter pack 7: its hub and its levels replayed.
