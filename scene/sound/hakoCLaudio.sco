; The letter box shuts: the lid falls, and the hasp after it.
i "Air"     0 .09 -13 900 450 1.2 .6 0
i "Wood"    .07 .18 0 240 .55
i "Thump"   .07 .12 -8 200 120
i "Metal"   .125 .12 -8 1300 .5
i "Room"    0 .9 -17 .4
