; A brass dial of the letter box rolls to its next letter.
; level: soft
i "Ratchet" 0 .06 -7 1350 60 70
i "Metal"   .06 .08 -2 980 .35
i "Wood"    .06 .06 -4 540 .3
i "Room"    0 .6 -22 .3
