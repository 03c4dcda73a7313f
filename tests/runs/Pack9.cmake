# Chapter pack 9: its hub and its levels replayed.
