; The letter box stays shut: its hasp catches twice.
i "Metal"   0 .09 -2 620 .5
i "Wood"    0 .09 -3 300 .4
i "Metal"   .13 .13 0 530 .45
i "Wood"    .13 .12 -2 245 .4
i "Room"    0 .8 -19 .35
