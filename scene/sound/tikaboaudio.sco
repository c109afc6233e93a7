; The basement's switch is thrown, and the lamps stutter alight.
i "Metal"   0 .16 0 470 .7
i "Thump"   0 .16 -3 190 90
i "Motor"   .14 .06 -10 100 100 1100
i "Glass"   .14 .07 -15 2900 .4
i "Motor"   .29 .05 -10 100 100 1300
i "Glass"   .29 .07 -15 3050 .4
i "Motor"   .42 .6 -11 100 100 800
i "Glass"   .42 .1 -14 2800 .4
i "Room"    0 2 -11 .68
