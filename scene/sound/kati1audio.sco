; The screwdriver bites, and the power cover's screw turns.
; level: soft
i "Metal"   0 .06 -1 2300 .5
i "Ratchet" .05 .3 -3 1750 24 38
i "Creak"   .07 .27 -20 980 600 820
i "Room"    0 .8 -22 .35
