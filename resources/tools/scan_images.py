"""The code scanner's pictures: the scan window's corners "scanscanBg", the moving line "scanLine" and
the torch button ("lightSelect" off, "lightNormal" on)."""
from draw_images import svg, write

GREEN = "#1AAD19"


def draw_window():
    side = 234
    arm = 22
    corners = "".join(
        f'<path d="{d}" fill="none" stroke="{GREEN}" stroke-width="4" stroke-linecap="square"/>' for d in (
            f"M2 {arm} L2 2 L{arm} 2", f"M{side - arm} 2 L{side - 2} 2 L{side - 2} {arm}",
            f"M{side - 2} {side - arm} L{side - 2} {side - 2} L{side - arm} {side - 2}",
            f"M{arm} {side - 2} L2 {side - 2} L2 {side - arm}"))
    write("scanscanBg.svg", svg(side, side, corners))


def draw_line():
    defs = ('<linearGradient id="glow" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{GREEN}" stop-opacity="0"/>'
            f'<stop offset="0.5" stop-color="{GREEN}" stop-opacity="1"/>'
            f'<stop offset="1" stop-color="{GREEN}" stop-opacity="0"/></linearGradient>')
    write("scanLine.svg", svg(234, 2, '<rect width="234" height="2" rx="1" fill="url(#glow)"/>', defs))


def torch(name, on):
    side = 47
    ring = "#FFFFFF" if on else "none"
    glyph = "#333333" if on else "#FFFFFF"
    body = (f'<circle cx="23.5" cy="23.5" r="21.5" fill="{ring}" fill-opacity="0.9" stroke="#FFFFFF" '
            f'stroke-width="1.6"/>'
            f'<path d="M17 13 L30 13 L28 19 L26 21 L26 34 L21 34 L21 21 L19 19 Z" fill="none" '
            f'stroke="{glyph}" stroke-width="1.8" stroke-linejoin="round"/>'
            f'<path d="M23.5 24 L23.5 28" stroke="{glyph}" stroke-width="1.8" stroke-linecap="round"/>')
    write(f"{name}.svg", svg(side, side, body))


def draw():
    draw_window()
    draw_line()
    torch("lightSelect", False)
    torch("lightNormal", True)


if __name__ == "__main__":
    draw()
