# Chapter pack 5: its hub and its levels replayed.
