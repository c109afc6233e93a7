; An entry is chosen: a harp's open fifth, with a glint.
; level: soft
i "Harp"    0 .35 0 77
i "Harp"    .035 .35 -1 84
i "Celesta" .035 .25 -12 96
i "Room"    0 1 -17 .5
