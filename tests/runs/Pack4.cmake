# Chapter pack 4: its hub and its levels replayed.
