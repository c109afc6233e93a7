; A statue grinds a quarter turn on its plinth.
i "Drag"    0 .3 0 175 1900 38
i "Stone"   .26 .1 -1 290 .45
i "Room"    0 1.1 -16 .58
