; The drawer slides out on wooden runners, and stops.
i "Wood"    0 .08 -8 260 .4
i "Drag"    0 .46 -4 210 1300 45
i "Wood"    .42 .16 0 165 .5
i "Metal"   .45 .07 -17 1800 .4
i "Room"    0 1.1 -18 .35
