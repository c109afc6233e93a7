; The battle: sixteen bars in D minor for brass, strings, bass and drums. Times are in beats.
; loop: 24
t 0 160

; Half a bar of the band, from beat T: the chord's root, and the semitones up to its third.
#define HALF(T'ROOT'THIRD) #
i "Bass"    [$T]     .45 -4  $ROOT
i "Bass"    [$T+.5]  .4  -7  $ROOT
i "Bass"    [$T+1]   .4  -6  [$ROOT+12]
i "Bass"    [$T+1.5] .4  -7  $ROOT
i "Strings" [$T]     .45 -12 [$ROOT+24] .01 2600
i "Strings" [$T+.5]  .45 -14 [$ROOT+19] .01 2600
i "Strings" [$T+1]   .45 -13 [$ROOT+24+$THIRD] .01 2600
i "Strings" [$T+1.5] .45 -14 [$ROOT+19] .01 2600
i "Strings" [$T]     2.2 -16 [$ROOT+12+$THIRD] .06 1400
i "Thump"   [$T]     .6  -3  150 55
i "Snare"   [$T+1]   .55 -5
i "Cymbal"  [$T+.5]  .25 -16
i "Cymbal"  [$T+1.5] .25 -16
#
; A whole bar, by its number from 0
#define BAR(N'R'M) #
$HALF($N*4'$R'$M)
$HALF($N*4+2'$R'$M)
i "Thump" [$N*4+2.5] .5 -7 140 55
#
$BAR(0'38'3)
$BAR(1'38'3)
$BAR(2'34'4)
$BAR(3'36'4)
$BAR(4'38'3)
$BAR(5'38'3)
$BAR(6'34'4)
$BAR(7'33'4)
$BAR(8'43'3)
$BAR(9'38'3)
$BAR(10'34'4)
$BAR(11'41'4)
$BAR(12'43'3)
$BAR(13'39'4)
$BAR(14'33'5)
$BAR(15'33'4)

; Every four bars open with a crash and close with a roll.
{ 4 P
  i "Cymbal"  [$P*16]       3.5 -11
  i "Snare"   [$P*16+14.5]  .4  -12
  i "Snare"   [$P*16+15.25] .4  -12
  i "Snare"   [$P*16+15.5]  .4  -9
  i "Snare"   [$P*16+15.75] .3  -8
}
i "Timpani" 0    2.5 -6 38
i "Timpani" 16   2.5 -6 38
i "Timpani" 32   2.5 -6 43
i "Timpani" 48   2.5 -6 43
i "Timpani" 62   1   -9 45
i "Timpani" 63   3   -7 45

; The tune
i "Brass" 0     1.5  -4 74 .7  ; bar 1
i "Brass" 1.5   0.5  -4 69 .7
i "Brass" 2     0.5  -4 74 .7
i "Brass" 2.5   0.5  -4 76 .7
i "Brass" 3     1    -4 77 .7
i "Brass" 4     0.75 -4 76 .7
i "Brass" 4.75  0.75 -4 74 .7
i "Brass" 5.5   0.5  -4 72 .7
i "Brass" 6     2    -4 69 .7
i "Brass" 8     1.5  -4 70 .7
i "Brass" 9.5   0.5  -4 74 .7
i "Brass" 10    1.5  -4 77 .7
i "Brass" 11.5  0.5  -4 79 .7
i "Brass" 12    0.75 -4 76 .7
i "Brass" 12.75 0.75 -4 74 .7
i "Brass" 13.5  0.5  -4 72 .7
i "Brass" 14    2    -4 67 .7
i "Brass" 16    1.5  -4 74 .7  ; bar 5
i "Brass" 17.5  0.5  -4 69 .7
i "Brass" 18    0.5  -4 74 .7
i "Brass" 18.5  0.5  -4 76 .7
i "Brass" 19    1    -4 77 .7
i "Brass" 20    0.75 -4 79 .7
i "Brass" 20.75 0.75 -4 77 .7
i "Brass" 21.5  0.5  -4 79 .7
i "Brass" 22    2    -4 81 .7
i "Brass" 24    1.5  -4 82 .7
i "Brass" 25.5  0.5  -4 81 .7
i "Brass" 26    1    -4 79 .7
i "Brass" 27    1    -4 77 .7
i "Brass" 28    2    -4 76 .7
i "Brass" 30    1    -4 73 .7
i "Brass" 31    1    -4 69 .7
i "Brass" 32    1    -4 70 .7  ; bar 9
i "Brass" 33    1    -4 74 .7
i "Brass" 34    2    -4 79 .7
i "Brass" 36    1.5  -4 77 .7
i "Brass" 37.5  0.5  -4 76 .7
i "Brass" 38    2    -4 74 .7
i "Brass" 40    1    -4 74 .7
i "Brass" 41    1    -4 77 .7
i "Brass" 42    2    -4 82 .7
i "Brass" 44    1.5  -4 81 .7
i "Brass" 45.5  0.5  -4 79 .7
i "Brass" 46    2    -4 77 .7
i "Brass" 48    0.75 -4 79 .7  ; bar 13
i "Brass" 48.75 0.75 -4 81 .7
i "Brass" 49.5  0.5  -4 82 .7
i "Brass" 50    2    -4 79 .7
i "Brass" 52    0.75 -4 79 .7
i "Brass" 52.75 0.75 -4 77 .7
i "Brass" 53.5  0.5  -4 75 .7
i "Brass" 54    1    -4 70 .7
i "Brass" 55    1    -4 79 .7
i "Brass" 56    1.5  -4 76 .7
i "Brass" 57.5  0.5  -4 74 .7
i "Brass" 58    1    -4 76 .7
i "Brass" 59    1    -4 81 .7
i "Brass" 60    0.5  -4 79 .7
i "Brass" 60.5  0.5  -4 77 .7
i "Brass" 61    0.5  -4 76 .7
i "Brass" 61.5  0.5  -4 74 .7
i "Brass" 62    1.5  -4 73 .7

i "Room" 0 72 -13 .68
