; A futile attack: a swish, and a small clink off the scales.
i "Air"     0 .17 -2 600 2800 .6 .65 0
i "Metal"   .15 .3 0 1180 .6
i "Wood"    .15 .08 -3 330 .4
i "Metal"   .36 .15 -13 1520 .4
i "Room"    0 1.4 -14 .6
