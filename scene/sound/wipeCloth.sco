; The curtain sweeps shut on its rings, hangs, and sweeps open. Played at half volume, with wipeChime.
; level: loud
i "Air"     0 .95 0 450 1700 1.3 .45 .55
i "Air"     0 .2 -9 700 900 1.3 .15 .5
i "Ratchet" .05 .65 -23 2300 24 46
i "Air"     .78 .25 -5 380 220 1.2 .2 .5
i "Air"     1.1 .8 -2 1600 500 1.3 .35 .55
i "Ratchet" 1.15 .5 -25 2200 44 22
i "Room"    0 2.6 -18 .45
