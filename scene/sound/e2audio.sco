; The frame slips off its nail, hits the floor and clatters flat.
; level: loud
i "Metal"   0 .12 -11 2300 .5
i "Air"     0 .22 -12 1700 600 1 .5 .3
i "Wood"    .2 .25 0 150 .8
i "Thump"   .2 .25 -3 170 80
i "Glass"   .205 .3 -9 2250 .7
i "Wood"    .34 .15 -3 235 .7
i "Glass"   .345 .2 -14 2600 .6
i "Wood"    .44 .12 -6 190 .6
i "Wood"    .505 .1 -10 225 .6
i "Wood"    .55 .14 -13 180 .5
i "Room"    0 1.4 -14 .45
