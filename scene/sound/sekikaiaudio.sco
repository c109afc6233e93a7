; The statues are right: a weight drops within the wall, and a strange chord rings.
i "Stone"   0 .25 -2 140 .5
i "Thump"   0 .35 -4 130 60
i "Bell"    .14 1.1 -6 69
i "Bell"    .3 1.1 -6 74
i "Bell"    .46 1.1 -6 76
i "Bell"    .62 1.5 -4 81
i "Room"    0 3 -10 .74
