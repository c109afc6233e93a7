; The clock in the safe is turned: its gears run.
; level: soft
i "Ratchet" 0 .46 0 1250 20 34
i "Ratchet" .02 .44 -9 2500 41 66
i "Metal"   0 .1 -5 700 .4
i "Room"    0 1.2 -17 .58
