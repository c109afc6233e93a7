; No: the harp steps gently down.
; level: soft
i "Harp"    0 .3 0 74
i "Harp"    .1 .45 -1 67
i "Room"    0 1.1 -17 .5
