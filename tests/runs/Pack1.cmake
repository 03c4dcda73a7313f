# Chapter pack 1: its hub and its levels replayed.
