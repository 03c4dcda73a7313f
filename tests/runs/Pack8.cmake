# Chapter pack 8: its hub and its levels replayed.
