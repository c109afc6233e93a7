; It is stuck: two dull knocks of a cover that will not give.
i "Wood"    0 .11 0 205 .3
i "Metal"   .008 .05 -17 930 .3
i "Wood"    .115 .14 -1 172 .25
i "Metal"   .125 .05 -19 880 .3
i "Room"    0 .7 -20 .35
