; The torch is switched on, and its beam fills the dark.
i "Wood"    0 .04 -2 1250 .6
i "Metal"   .035 .05 -2 2000 .5
i "Air"     .03 .5 -13 1200 5000 .7 .15 0
i "Glass"   .05 .7 -10 1760 .1
i "Room"    0 1.7 -11 .68
