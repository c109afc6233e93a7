; The letter box opens: the hasp springs, and the wooden lid lifts.
i "Metal"   0 .16 -1 1250 .6
i "Wood"    .025 .1 -2 380 .5
i "Creak"   .08 .3 -7 470 110 290
i "Wood"    .38 .12 -6 310 .35
i "Room"    0 1 -17 .4
