; The locked drawer jolts against its bolt.
i "Wood"    0 .1 -2 215 .6
i "Metal"   .005 .06 -10 1100 .5
i "Wood"    .075 .08 -6 275 .6
i "Wood"    .16 .13 0 205 .6
i "Metal"   .165 .07 -9 1060 .5
i "Wood"    .235 .08 -10 265 .5
i "Room"    0 .8 -18 .35
