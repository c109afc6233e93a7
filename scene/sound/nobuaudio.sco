; The brass knob is turned, and its latch works in the door.
i "Metal"   0 .09 -4 880 .6
i "Ratchet" .02 .1 -7 1150 50 70
i "Metal"   .13 .16 0 660 .7
i "Wood"    .13 .18 -2 135 .5
i "Metal"   .23 .12 -6 940 .6
i "Wood"    .235 .1 -9 150 .4
i "Room"    0 1 -16 .4
