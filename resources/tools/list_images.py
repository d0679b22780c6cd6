"""The list pieces' pictures: the home grid's round to-top button "hddb" (47 x 47 points)."""
from draw_images import svg, write, text, ACCENT


def draw_to_top():
    size = 47
    c = size / 2
    body = (f'<circle cx="{c}" cy="{c + 0.8}" r="21.5" fill="#000000" fill-opacity="0.12"/>'
            f'<circle cx="{c}" cy="{c}" r="21.5" fill="#FFFFFF" fill-opacity="0.96" '
            f'stroke="#DCDCDC" stroke-width="1"/>'
            f'<path d="M16 12.5 L31 12.5" stroke="{ACCENT}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M17 22.5 L23.5 16.5 L30 22.5 M23.5 17 L23.5 27" fill="none" stroke="{ACCENT}" '
            f'stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>'
            + text(c, 37.5, 9, "顶部", fill="#666666"))
    write("hddb.svg", svg(size, size, body))


def draw():
    draw_to_top()
