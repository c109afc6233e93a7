; One beat of a great leather wing.
i "Air"     0 .3 0 750 170 1.1 .35 .35
i "Air"     .02 .16 -11 2200 900 1.2 .5 .8
i "Thump"   .1 .25 -7 115 55
i "Room"    0 1.2 -15 .6
