#!/usr/bin/python3
"""Renders the console fonts: 16x16 grids of glyphs, one per character code, in code order.

The glyph for code c sits at column c % 16, row c // 16. Glyphs are white with their
antialiasing in the alpha channel, on a fully transparent background, so the console can
tint them with any colour. Codes 32-126 come from DejaVu Sans Mono; a few block, shade
and single-line box glyphs of code page 437 are drawn by hand; the rest stay blank.

Needs Debian's python3-pil and fonts-dejavu-core. Run from anywhere:
    /usr/bin/python3 tools/make_fonts.py
"""

from pathlib import Path
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")
REPO = Path(__file__).resolve().parent.parent

# (output folder, cell width, cell height, font file, stroke of drawn box lines)
FONTS = [
    ("assets/Terminal/720p", 16, 28, "DejaVuSansMono.ttf", 2),
    ("assets/Terminal/480p", 10, 18, "DejaVuSansMono-Bold.ttf", 1),
]

ASCII = range(32, 127)
GRID = 16


def ink_extent(font):
    """Union of every ASCII glyph's ink box, relative to the pen at the baseline."""
    boxes = [font.getbbox(chr(c), anchor="ls") for c in ASCII if chr(c) != " "]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[2] for b in boxes), max(b[3] for b in boxes))


def pick_font(path, width, height):
    """Largest size whose advance leaves a pixel between letters and whose ink keeps a
    pixel clear above and below, so neighbouring cells and rows never touch."""
    best = None
    for size in range(6, 64):
        font = ImageFont.truetype(str(path), size)
        left, top, right, bottom = ink_extent(font)
        advance = font.getlength("M")
        if advance > width - 1 or bottom - top > height - 2 or right - left > width:
            break
        best = font
    if best is None:
        sys.exit(f"no size of {path.name} fits a {width}x{height} cell")
    return best


def render_text_glyph(font, char, width, height):
    """Draws one character on a canvas three cells wide and tall, centred on the middle
    cell, and fails if any ink falls outside that cell."""
    left, top, right, bottom = ink_extent(font)
    advance = font.getlength("M")
    pen_x = round((width - advance) / 2)
    # Every glyph shares one baseline: the union of all ink is centred in the cell.
    baseline = (height - (bottom - top)) // 2 - top
    pen_x = min(max(pen_x, -left), width - right)
    canvas = Image.new("L", (3 * width, 3 * height), 0)
    ImageDraw.Draw(canvas).text((width + pen_x, height + baseline), char, fill=255, font=font,
                                anchor="ls")
    ink = canvas.getbbox()
    if ink and (ink[0] < width or ink[1] < height or ink[2] > 2 * width or ink[3] > 2 * height):
        sys.exit(f"glyph {ord(char)} is clipped in a {width}x{height} cell")
    return canvas.crop((width, height, 2 * width, 2 * height))


def render_drawn_glyph(code, width, height, stroke):
    """Code page 437 shades, half blocks and single box lines, or None for a blank cell."""
    cell = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(cell)
    mid_x0 = (width - stroke) // 2
    mid_y0 = (height - stroke) // 2

    def horizontal(x0, x1):
        draw.rectangle((x0, mid_y0, x1 - 1, mid_y0 + stroke - 1), fill=255)

    def vertical(y0, y1):
        draw.rectangle((mid_x0, y0, mid_x0 + stroke - 1, y1 - 1), fill=255)

    shades = {176: 1, 177: 2, 178: 3}
    if code in shades:
        # Dither patterns of one, two and three lit pixels in every 2x2 block.
        lit = shades[code]
        pattern = [(0, 0), (1, 1), (1, 0)][:lit]
        for y in range(height):
            for x in range(width):
                if (x % 2, y % 2) in pattern:
                    cell.putpixel((x, y), 255)
        return cell
    blocks = {
        219: (0, 0, width, height),
        220: (0, height // 2, width, height),
        221: (0, 0, width // 2, height),
        222: (width // 2, 0, width, height),
        223: (0, 0, width, height // 2),
    }
    if code in blocks:
        x0, y0, x1, y1 = blocks[code]
        draw.rectangle((x0, y0, x1 - 1, y1 - 1), fill=255)
        return cell
    # Which arms each single-line box glyph has: up, down, left, right.
    arms = {
        179: "ud", 180: "udl", 191: "dl", 192: "ur", 193: "ulr", 194: "dlr",
        195: "udr", 196: "lr", 197: "udlr", 217: "ul", 218: "dr",
    }
    if code in arms:
        a = arms[code]
        if "u" in a:
            vertical(0, mid_y0 + stroke)
        if "d" in a:
            vertical(mid_y0, height)
        if "l" in a:
            horizontal(0, mid_x0 + stroke)
        if "r" in a:
            horizontal(mid_x0, width)
        return cell
    return None


def make_sheet(folder, width, height, font_file, stroke):
    font = pick_font(FONT_DIR / font_file, width, height)
    coverage = Image.new("L", (GRID * width, GRID * height), 0)
    for code in range(GRID * GRID):
        if code in ASCII:
            glyph = render_text_glyph(font, chr(code), width, height)
        else:
            glyph = render_drawn_glyph(code, width, height, stroke)
        if glyph is not None:
            coverage.paste(glyph, ((code % GRID) * width, (code // GRID) * height))
    # Inked pixels are white; the untouched background is transparent black.
    white = coverage.point(lambda v: 255 if v else 0)
    sheet = Image.merge("LA", (white, coverage))
    out = REPO / folder / "terminal.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(out, optimize=True)
    print(f"{out.relative_to(REPO)}: {sheet.width}x{sheet.height}, {font_file} at {font.size} px")


def main():
    for entry in FONTS:
        make_sheet(*entry)


if __name__ == "__main__":
    main()
