; Chimes that climb as the curtain shuts, and answer as it opens. Played at half volume, with wipeCloth.
; level: loud
i "Celesta" 0 .9 -3 77
i "Celesta" .13 .9 -3 81
i "Celesta" .26 .9 -3 84
i "Celesta" .39 .9 -3 88
i "Celesta" .52 1.1 -2 91
i "Harp"    0 1.4 -5 65
i "Celesta" 1.15 .7 -7 93
i "Celesta" 1.28 .7 -7 84
i "Celesta" 1.41 .8 -5 89
i "Room"    0 3 -10 .68
