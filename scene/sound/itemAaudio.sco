; An item gained: a bright, rising sparkle.
i "Celesta" 0 .4 -3 79
i "Celesta" .06 .4 -3 84
i "Celesta" .12 .5 -2 88
i "Celesta" .18 .7 0 91
i "Harp"    0 .4 -6 72
i "Air"     0 .35 -28 4000 8000 .5 .4 .5
i "Room"    0 1.4 -13 .6
