#!/usr/bin/env bash
# make_data.sh TOOLS ASSETS WORK OUT.dat PATCHES.dat
# Builds the game's data file from the sources in ASSETS with the content tools in TOOLS and the
# library's datafile tool, and the patch set of the software synthesizer for the game's music.
# Everything is made in WORK (emptied first); OUT.dat and PATCHES.dat are replaced only at the end.
set -euo pipefail
tools=$1 assets=$2 work=$3 out=$4 patches=$5
freepats_cfg=${QX_FREEPATS_CFG:-/etc/timidity/freepats.cfg}
freepats_dir=${QX_FREEPATS_DIR:-/usr/share/midi/freepats}
# The tools may be built with the sanitizers; what they leave unfreed at exit is no fault.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

rm -rf "$work"
mkdir -p "$work"/{font,back,sound,tex,pics/maps,pics/maptex,rec/map,rec/maptex,rec/texture,music,pat,nest}
log=$work/dat.log
# dat: -n0 keeps the order of insertion, -s1 drops the grabber's dates and file names so that the
# same sources give the same bytes. One object per file name: the name is taken from it. dat
# leaves the unused fourth byte of each palette entry as it found it on its stack; without address
# randomisation that is the same from run to run.
norand=()
if setarch "$(uname -m)" -R true 2>/dev/null; then norand=(setarch "$(uname -m)" -R); fi
d() {
  if ! "${norand[@]}" dat -n0 -s1 "$@" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "make_data: dat $* failed" >&2
    exit 1
  fi
}

"$tools/qxfont" "$assets/font/glyphs.txt" "$work/font"
"$tools/qxback" "$work/back/menu_back.bmp"
cp "$work/back/menu_back.bmp" "$work/back/menu_palette.bmp"
"$tools/qxsound" "$work/sound"
"$tools/qxtex" "$work/tex"
"$tools/qxmaps" "$assets/maps/maps.txt" "$work/pics"
"$tools/qxpack" maps "$assets/maps/maps.txt" "$work/pics" "$work/rec"
mapfile -t textures < <(grep -v '^#' "$assets/textures.txt" | awk 'NF {print $1}')
"$tools/qxpack" textures "$work/tex" "$work/rec/texture" "${textures[@]}"
tunes=()
for src in $(cd "$assets/music" && ls *.txt | LC_ALL=C sort); do
  "$tools/qxmidi" "$assets/music/$src" "$work/music/${src%.txt}.mid"
  tunes+=("${src%.txt}.mid")
done

n=$work/nest
(cd "$work/font" && d -a -t FONT "$n/font.dat" small_font.bmp big_font.bmp &&
  d -a -t BMP "$n/font.dat" small_pointer.bmp big_pointer.bmp &&
  d -a -t PAL "$n/font.dat" font_palette.bmp &&
  d -a -t BMP "$n/font.dat" invisible_pointer.bmp)
mapfile -t maps < <(grep -v '^#' "$assets/maps/maps.txt" | awk 'NF {print $1}')
maptex=()
for m in "${maps[@]}"; do [ -f "$work/rec/maptex/$m.bin" ] && maptex+=("$m.bin"); done
(cd "$work/rec/map" && d -a -t DATA "$n/map.dat" "${maps[@]/%/.bin}")
(cd "$work/back" && d -a -t BMP "$n/back.dat" menu_back.bmp && d -a -t PAL "$n/back.dat" menu_palette.bmp)
(cd "$work/sound" && d -a -t SAMP "$n/sfx.dat" sfx_time.wav sfx_win.wav sfx_connect.wav sfx_go.wav sfx_click.wav sfx_loose.wav)
(cd "$work/rec/texture" && d -a -t DATA "$n/texture.dat" "${textures[@]/%/.bin}")
(cd "$work/rec/maptex" && d -a -t DATA "$n/maptex.dat" "${maptex[@]}")
(cd "$work/sound" && d -a -t SAMP "$n/water.dat" $(ls water_*.wav | LC_ALL=C sort))
(cd "$work/music" && d -a -t MIDI "$n/music.dat" "${tunes[@]}")
top=$work/qx.dat
(cd "$n" && d -a -t FILE "$top" font.dat map.dat back.dat sfx.dat texture.dat maptex.dat water.dat music.dat)
for o in font map back sfx texture maptex water music; do
  d "$top" "${o^^}_DAT" "NAME=${o}_dat"
done

# The synthesizer's patches: only the instruments the tunes play, from the patch set's own index
# (its dir line left out, the patch folders linked beside it).
"$tools/qxpatches" "$freepats_cfg" "$work/pat/default.cfg" "${tunes[@]/#/$work/music/}"
for sub in "$freepats_dir"/*/; do ln -s "${sub%/}" "$work/pat/$(basename "$sub")"; done
(cd "$work/pat" && pat2dat -o -c "$work/patches.dat" default.cfg >>"$log" 2>&1) || {
  cat "$log" >&2
  echo "make_data: pat2dat failed" >&2
  exit 1
}

mkdir -p "$(dirname "$out")" "$(dirname "$patches")"
mv -f "$top" "$out.tmp.$$" && mv -f "$out.tmp.$$" "$out"
mv -f "$work/patches.dat" "$patches.tmp.$$" && mv -f "$patches.tmp.$$" "$patches"
