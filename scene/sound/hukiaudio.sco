; A handkerchief rubs to and fro, and squeaks on the clean metal.
; level: soft
i "Air"     0 .2 0 1300 2700 1 .4 .5
i "Air"     .17 .2 -1 2500 1200 1 .4 .5
i "Air"     .34 .22 0 1400 3100 1 .4 .5
i "Creak"   .42 .12 -23 900 1150 1650
i "Room"    0 1 -22 .35
