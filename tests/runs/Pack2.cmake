# Chapter pack 2: its hub and its levels replayed.
