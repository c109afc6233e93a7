; The clock's hands come to rest, and it strikes once.
i "Metal"   0 .08 -2 1050 .6
i "Wood"    0 .08 -5 420 .4
i "Bell"    .07 1.2 -1 79
i "Room"    0 2.1 -13 .64
