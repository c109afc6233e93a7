; Yes: the harp skips upwards.
i "Harp"    0 .35 -2 72
i "Harp"    .07 .35 -1 81
i "Harp"    .14 .6 0 89
i "Celesta" .14 .5 -9 89
i "Room"    0 1.3 -15 .55
