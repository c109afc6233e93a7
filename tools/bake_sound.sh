#!/usr/bin/env bash
# Renders one recipe (a csound score) to mono 16-bit FLAC at 32 kHz: trimmed, faded and levelled.
#
#   bake_sound.sh ORCHESTRA RECIPE OUT.flac
#
# Comment lines of the recipe that this reads:
#   ; level: soft | normal | loud | music    how loud it is baked; normal if absent, and music for a loop
#   ; loop: SECONDS                          the length of a recipe named *Loop; what rings on past it is
#                                            folded back onto its start
set -euo pipefail
export LC_ALL=C
unset SOX_OPTS

readonly rate=32000
# Levels are in hundredths of a dB below full scale. With this highest peak, no two sounds together can clip.
readonly ceiling=-650

if (($# != 3)); then
  echo "usage: ${0##*/} ORCHESTRA RECIPE OUT.flac" >&2
  exit 2
fi
orchestra=$1 recipe=$2 out=$3

fail() {
  echo "${0##*/}: $recipe: $*" >&2
  exit 1
}
# Runs sox repeatably and without dither.
process() { sox -R -D -V1 "$@" || fail "sox failed"; }
# measure FILE [EFFECT...]: sets peak, and loudness (that of the loudest 50 ms).
measure() {
  local stats
  stats=$(sox "$1" -n "${@:2}" stats -w 0.05 2>&1) || fail "sox failed: $stats"
  peak=-99900 loudness=-99900
  if [[ $stats =~ Pk\ lev\ dB\ +(-?[0-9.]+) ]]; then printf -v peak %.0f "${BASH_REMATCH[1]}e2"; fi
  if [[ $stats =~ RMS\ Pk\ dB\ +(-?[0-9.]+) ]]; then printf -v loudness %.0f "${BASH_REMATCH[1]}e2"; fi
}

for tool in csound sox; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
for file in "$orchestra" "$recipe"; do
  [[ -f $file && -r $file ]] || fail "cannot read $file"
done
[[ ! -d $out ]] || fail "$out is a folder"

# Beside the output, so that the last step is a rename.
folder=$(dirname -- "$out")
mkdir -p -- "$folder" || fail "cannot make $folder"
work=$(mktemp -d "$(cd -- "$folder" >/dev/null && pwd)/.bake.XXXXXX") || fail "cannot write in $folder"
trap 'rm -rf -- "$work"' EXIT
cp -- "$orchestra" "$work/instruments.orc"
cp -- "$recipe" "$work/recipe.sco"

level='' seconds=''
while read -r mark key value _ || [[ -n $mark ]]; do
  case "$mark $key" in
    '; level:') level=$value ;;
    '; loop:') seconds=$value ;;
  esac
done <"$recipe"
if [[ ${recipe%.sco} == *Loop ]]; then
  [[ $seconds =~ ^[1-9][0-9]*(\.[0-9]+)?$ ]] || fail "a loop needs a line '; loop: SECONDS'"
  level=${level:-music}
elif [[ -n $seconds ]]; then
  fail "only a recipe named *Loop can be a loop"
fi
case ${level:-normal} in
  soft) target=-2700 ;;
  normal) target=-2300 ;;
  music) target=-2100 ;;
  loud) target=-1850 ;;
  *) fail "unknown level '$level' (soft, normal, loud or music)" ;;
esac

# csound skips a note that it cannot play and may still report success, so its messages are read as well.
readonly trouble='error|warning|not found|undefined|illegal|unknown|deleted|pfields|sread:'
if ! (cd "$work" && csound -d -m4 -+msg_color=0 -W -f --nopeaks -o raw.wav instruments.orc recipe.sco) \
  </dev/null >"$work/log" 2>&1 || grep -v '^0 errors' "$work/log" | grep -Ei "$trouble" >/dev/null; then
  fail "csound failed:"$'\n'"$(grep -Ei "$trouble" "$work/log" | head -n 10 || tail -n 10 "$work/log")"
fi

raw=$work/raw.wav cut=$work/cut.wav
measure "$raw"
top=$peak
((top > -9000)) || fail "it is silent (does it play a Room?)"
((top < -10)) || fail "it overloads; lower the levels of its notes"
measure "$raw" reverse silence 1 1s -120d trim 0 0.02
((peak < top - 4500)) || fail "it is cut off; lengthen its Room"

if [[ -n $seconds ]]; then
  length=$(awk "BEGIN { printf \"%.0f\", $seconds * $rate }")
  total=$(sox --i -V1 -s "$raw")
  ((total > length && total <= 2 * length)) || fail "its Room must last between one and two loops"
  process "$raw" "$work/body.wav" trim 0 "${length}s"
  process "$raw" "$work/tail.wav" trim "${length}s" fade h 0 -0 0.02
  process -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/ring.wav"
  # Begin at the stillest point of the last 10 ms, so that the first play does not start with a step.
  lead=$((rate / 100))
  still=$(process "$work/ring.wav" -t dat - trim "-${lead}s" | awk '
    !/^;/ { size = $2 * $2 + last * last; last = $2; if (n && (n == 1 || size < least)) { least = size; at = n }; n++ }
    END { print at }')
  process "$work/ring.wav" "$cut" repeat 1 trim "$((length - lead + still))s" "${length}s"
else
  process "$raw" "$cut" gain -n -1 silence 1 1s -66d pad 0.001 \
    reverse silence 1 1s -56d fade h 0.025 reverse fade h 0.0015
fi

measure "$cut"
most=$((ceiling - peak))
# Without the bass that a phone cannot play. sox skips the start when it measures, hence the pad.
measure "$cut" pad 0.3 0.3 highpass 120
gain=$((target - loudness < most ? target - loudness : most))
process "$cut" -r "$rate" -c 1 -b 16 -C 8 --comment "" "$work/out.flac" gain "${gain}e-2"
mv -f -- "$work/out.flac" "$out"
