# Chapter pack 3: its hub and its levels replayed.
