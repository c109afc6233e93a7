"""Packs the static site into PLAIN_BUILD/web: pack_site.py PLAIN_BUILD WASM_BUILD"""

import json
import shutil
import string
import sys
from pathlib import Path

from fontTools import subset

PROJECT = Path(__file__).resolve().parent.parent
# The folders of scene/art in the order in which a player meets them. Any other comes last.
ART_ORDER = ["screens", "wall1", "wall2", "wall3", "wall4", "items", "guide", "hints", "device", "basement"]
DRAWN_HEART = "\u2665"  # the engine draws it in place of the texts' own


def drawable_characters():
    """Every text that the game draws is spelt out in its sources or its scene, or is a number."""
    files = [*PROJECT.glob("src/*/*.cpp"), *PROJECT.glob("src/*/*.h"), *PROJECT.glob("scene/**/*.toml")]
    return string.printable + DRAWN_HEART + "".join(file.read_text(encoding="utf-8") for file in files)


def cut_font(whole, out):
    options = subset.Options(flavor="woff2", hinting=False, name_IDs=["*"])  # the names hold its licence
    options.drop_tables.append("FFTM")
    font = subset.load_font(str(whole), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=drawable_characters())
    subsetter.subset(font)
    subset.save_font(font, str(out), options)


def pictures_in_order(folder):
    def rank(source):
        place = source.parent.name
        return ART_ORDER.index(place) if place in ART_ORDER else len(ART_ORDER), source

    sources = [file for file in PROJECT.glob("scene/art/*/*.svg") if file.parent.name != "parts"]
    return [folder / f"{source.stem}.webp" for source in sorted(sources, key=rank)]


def copy_into(folder, files):
    folder.mkdir(exist_ok=True)
    return [Path(shutil.copy(file, folder)) for file in files]


def pack(plain_build, wasm_build):
    site = plain_build / "web"
    if site.exists():
        shutil.rmtree(site)
    shutil.copytree(PROJECT / "src/hosts/web/site", site)
    _, program = copy_into(site, [wasm_build / "kolvane.js", wasm_build / "kolvane.wasm"])
    font = site / "font.woff2"
    cut_font(plain_build / "assets/font.ttf", font)
    pictures = copy_into(site / "pictures", pictures_in_order(plain_build / "light-pictures"))
    sounds = copy_into(site / "sounds", sorted(plain_build.glob("assets/sounds/*.flac")))

    # The page downloads in this order. Sounds lead: the game waits for a picture, but never for a sound.
    files = [program, font, *sounds, *pictures]
    sizes = {file.relative_to(site).as_posix(): file.stat().st_size for file in files}
    (site / "files.json").write_text(json.dumps(sizes, separators=(",", ":")))
    print(f"{site}: {sum(file.stat().st_size for file in site.rglob('*') if file.is_file()) / 1e6:.1f} MB")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pack(Path(sys.argv[1]), Path(sys.argv[2]))
