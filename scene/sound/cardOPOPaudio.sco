; The safe's small compartment unlatches and slides open.
i "Metal"   0 .15 -2 720 .6
i "Air"     .02 .25 -12 4200 2400 .9 .1 0
i "Drag"    .06 .48 -6 340 2500 70
i "Motor"   .06 .48 -13 130 160 900
i "Metal"   .52 .3 -1 370 .55
i "Room"    0 1.8 -13 .64
