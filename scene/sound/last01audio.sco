; Daylight: a harp sweeps up into a wide, bright chord, and a bird calls.
{ 3 N
  i "Harp"    [$N*.36] 1.6 -4 [53+$N*12]
  i "Harp"    [$N*.36+.09] 1.6 -5 [57+$N*12]
  i "Harp"    [$N*.36+.18] 1.6 -5 [60+$N*12]
  i "Harp"    [$N*.36+.27] 1.6 -5 [62+$N*12]
  i "Beep"    [2.1+$N*.13] .07 -23 100 106 0
}
i "Strings" 0 3.6 -13 53 1.1 1500
i "Strings" 0 3.6 -14 60 1.2 1800
i "Strings" .2 3.4 -13 69 1.2 2200
i "Strings" .4 3.2 -15 79 1.2 2600
i "Celesta" 1.1 2 -6 89
i "Celesta" 1.5 2 -10 96
i "Beep"    2.55 .16 -24 107 101 0
i "Room"    0 5.5 -8 .78
