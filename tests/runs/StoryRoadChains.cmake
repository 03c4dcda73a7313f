# Each chapter played from the world map, level after level, through its video.
