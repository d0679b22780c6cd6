#!/usr/bin/env python3
"""Draws the app's own pictures as SVG (and the goods placeholder as JPEG) into resources/images.

Run it after changing a drawing: python3 resources/tools/draw_images.py
The JPEG needs ImageMagick's convert; the launch images need rsvg-convert (librsvg2-bin).
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "images")

ACCENT = "#F43E79"
GREY = "#8E8E93"
FONT = 'font-family="Noto Sans CJK SC"'


def svg(width, height, body, defs=""):
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{defs_block}{body}</svg>\n')


def write(name, content):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(content)


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def text(x, y, size, content, fill="#FFFFFF", weight="normal", anchor="middle", opacity=1):
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" font-weight="{weight}" fill="{fill}" '
            f'fill-opacity="{opacity}" text-anchor="{anchor}">{content}</text>')


# ---------------------------------------------------------------- tab icons (25 x 25 points)

def tab_shapes(filled):
    """Each tab's drawing, as an outline in grey or filled in the accent colour with white details."""
    if filled:
        body = f'fill="{ACCENT}" stroke="{ACCENT}" stroke-width="1.6" stroke-linejoin="round"'
        detail = 'fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"'
        dot = 'fill="#FFFFFF"'
    else:
        body = f'fill="none" stroke="{GREY}" stroke-width="1.6" stroke-linejoin="round"'
        detail = f'fill="none" stroke="{GREY}" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"'
        dot = f'fill="{GREY}"'
    return {
        "nav_home": f'<path d="M3.5 11.5 L12.5 3.5 L21.5 11.5 L19.5 11.5 L19.5 21 L5.5 21 L5.5 11.5 Z" {body}/>'
                    f'<path d="M10.5 21 L10.5 15.5 L14.5 15.5 L14.5 21" {detail}/>',
        "nav_high": f'<circle cx="12.5" cy="12.5" r="9" {body}/>'
                    f'<path d="M8 14.5 L12.5 9.5 L17 14.5 M12.5 9.8 L12.5 17.5" {detail}/>',
        "nav_shopping": f'<path d="M4.5 8.5 L20.5 8.5 L19.5 21.5 L5.5 21.5 Z" {body}/>'
                        f'<path d="M9 10.5 L9 7.5 A3.5 3.5 0 0 1 16 7.5 L16 10.5" '
                        f'fill="none" stroke="{ACCENT if filled else GREY}" stroke-width="1.6" stroke-linecap="round"/>'
                        f'<path d="M10 14.5 L12.5 17 L15 14.5 M12.5 17 L12.5 19.5 M10.5 17 L14.5 17" {detail}/>',
        "nav_stroll": f'<rect x="4" y="4" width="7.5" height="7.5" rx="2" {body}/>'
                      f'<rect x="13.5" y="4" width="7.5" height="7.5" rx="2" {body}/>'
                      f'<rect x="4" y="13.5" width="7.5" height="7.5" rx="2" {body}/>'
                      f'<circle cx="17.25" cy="17.25" r="3.9" {body}/>'
                      f'<circle cx="17.25" cy="17.25" r="1.2" {dot}/>',
        "nav_me": f'<circle cx="12.5" cy="8.5" r="4.5" {body}/>'
                  f'<path d="M4 21.5 C4 16.5 8 14.5 12.5 14.5 C17 14.5 21 16.5 21 21.5 Z" {body}/>',
    }


def draw_tab_icons():
    for filled, suffix in ((False, ""), (True, "1")):
        for name, shapes in tab_shapes(filled).items():
            write(f"{name}{suffix}.svg", svg(25, 25, shapes))


# ---------------------------------------------------------------- back images and the separator

def draw_back_images():
    chevron = '<path d="M14 3.5 L6.5 10.5 L14 17.5" fill="none" stroke="{}" stroke-width="2.2" ' \
              'stroke-linecap="round" stroke-linejoin="round"/>'
    write("return.svg", svg(21, 21, chevron.format("#333333")))
    for name in ("return-white", "return_white"):
        write(f"{name}.svg", svg(21, 21, chevron.format("#FFFFFF")))


def draw_separator():
    write("member_line1.svg", svg(375, 1, '<rect x="0" y="0" width="375" height="1" fill="#E5E5E5"/>'))


# ---------------------------------------------------------------- shared pieces of the big pictures

def logo_shapes(cx, cy, size, plate, bag, mark):
    """The app's mark, a shopping bag with a yuan sign on a rounded plate, as plain shapes:
    ("plate", x, y, size, radius, colour) or ("path", d, fill, stroke, stroke width)."""
    s = size / 100.0
    x0, y0 = cx - size / 2, cy - size / 2

    def p(x, y):
        return f"{x0 + x * s:.1f} {y0 + y * s:.1f}"

    shapes = []
    if plate:
        shapes.append(("plate", x0, y0, size, 22 * s, plate))
    shapes.append(("path", f"M{p(38, 38)} L{p(38, 30)} A{12 * s:.1f} {12 * s:.1f} 0 0 1 {p(62, 30)} L{p(62, 38)}",
                   "none", bag, 6 * s))
    shapes.append(("path", f"M{p(22, 36)} L{p(78, 36)} L{p(74, 82)} Q{p(73, 86)} {p(69, 86)} L{p(31, 86)} "
                           f"Q{p(27, 86)} {p(26, 82)} Z", bag, "none", 0))
    shapes.append(("path", f"M{p(41, 50)} L{p(50, 60)} L{p(59, 50)} M{p(50, 60)} L{p(50, 76)} "
                           f"M{p(42, 63)} L{p(58, 63)} M{p(42, 70)} L{p(58, 70)}", "none", mark, 4.5 * s))
    return shapes


def logo(cx, cy, size, plate="#FFFFFF", bag=ACCENT, mark="#FFFFFF"):
    parts = []
    for shape in logo_shapes(cx, cy, size, plate, bag, mark):
        if shape[0] == "plate":
            _, x, y, side, radius, colour = shape
            parts.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{side:.1f}" height="{side:.1f}" '
                         f'rx="{radius:.1f}" fill="{colour}"/>')
        else:
            _, d, fill, stroke, width = shape
            parts.append(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width:.1f}" '
                         f'stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(parts)


def logo_mvg(cx, cy, size, plate, bag, mark):
    """The same mark in ImageMagick's drawing language, for pictures that must be raster files."""
    lines = []
    for shape in logo_shapes(cx, cy, size, plate, bag, mark):
        if shape[0] == "plate":
            _, x, y, side, radius, colour = shape
            lines += [f"fill '{colour}'", "stroke none",
                      f"roundrectangle {x:.1f},{y:.1f} {x + side:.1f},{y + side:.1f} {radius:.1f},{radius:.1f}"]
        else:
            _, d, fill, stroke, width = shape
            lines += [f"fill '{fill}'", f"stroke '{stroke}'", f"stroke-width {width:.1f}",
                      "stroke-linecap round", "stroke-linejoin round", f"path '{d}'"]
    return "\n".join(lines)


def coin(cx, cy, r, opacity=1):
    return (f'<g opacity="{opacity}"><circle cx="{cx}" cy="{cy + r * 0.12:.1f}" r="{r}" fill="#E9A21A"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFC83D"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.74:.1f}" fill="none" stroke="#F0A92B" stroke-width="{max(1, r * 0.1):.1f}"/>'
            + text(cx, cy + r * 0.36, round(r * 1.05, 1), "¥", fill="#D98A0A", weight="bold") + "</g>")


def sparkle(cx, cy, r, opacity=0.9):
    k = r * 0.22
    return (f'<path d="M{cx} {cy - r} Q{cx + k} {cy - k} {cx + r} {cy} Q{cx + k} {cy + k} {cx} {cy + r} '
            f'Q{cx - k} {cy + k} {cx - r} {cy} Q{cx - k} {cy - k} {cx} {cy - r} Z" fill="#FFFFFF" '
            f'fill-opacity="{opacity}"/>')


def card(x, y, w, h, r=18):
    """A white card with a soft shadow below it."""
    return (f'<rect x="{x + 4}" y="{y + 10}" width="{w - 8}" height="{h}" rx="{r}" fill="#7A1035" fill-opacity="0.18"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#FFFFFF"/>')


def bubbles(width, height):
    """Soft light circles over a background."""
    return (f'<circle cx="{width * 0.9:.0f}" cy="{height * 0.07:.0f}" r="{width * 0.32:.0f}" fill="#FFFFFF" fill-opacity="0.08"/>'
            f'<circle cx="{width * 0.05:.0f}" cy="{height * 0.3:.0f}" r="{width * 0.18:.0f}" fill="#FFFFFF" fill-opacity="0.07"/>'
            f'<circle cx="{width * 0.95:.0f}" cy="{height * 0.78:.0f}" r="{width * 0.22:.0f}" fill="#FFFFFF" fill-opacity="0.06"/>')


def waves(width, height):
    w, h = width, height
    return (f'<path d="M0 {h - 150} Q{w * 0.25} {h - 190} {w * 0.5} {h - 150} T{w} {h - 150} L{w} {h} L0 {h} Z" '
            f'fill="#FFFFFF" fill-opacity="0.08"/>'
            f'<path d="M0 {h - 95} Q{w * 0.3} {h - 130} {w * 0.6} {h - 95} T{w * 1.2} {h - 95} L{w} {h} L0 {h} Z" '
            f'fill="#FFFFFF" fill-opacity="0.08"/>')


def headline(title, subtitle, y=132):
    return (text(187.5, y, 31, title, weight="bold")
            + text(187.5, y + 38, 15, subtitle, opacity=0.88))


def goods_row(x, y, w, price, thumb):
    return (f'<rect x="{x}" y="{y}" width="46" height="46" rx="8" fill="{thumb}"/>'
            f'<rect x="{x + 58}" y="{y + 5}" width="{w - 70}" height="8" rx="4" fill="#E9E9EE"/>'
            f'<rect x="{x + 58}" y="{y + 19}" width="{(w - 70) * 0.6:.0f}" height="8" rx="4" fill="#F1F1F4"/>'
            + text(x + 58, y + 44, 14, price, fill=ACCENT, weight="bold", anchor="start"))


# ---------------------------------------------------------------- the guide's three pages (375 x 667)

W, H = 375, 667


def guide_page(name, top, bottom, title, subtitle, scene):
    defs = linear("bg", [(0, top, 1), (1, bottom, 1)]) + linear("coupon", [(0, "#FF6A98", 1), (1, ACCENT, 1)], 0, 0, 1, 0)
    body = (f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#bg)"/>' + bubbles(W, H) + waves(W, H)
            + headline(title, subtitle) + scene)
    write(f"{name}.svg", svg(W, H, body, defs))


def coupon_scene():
    x, y, w = 62, 222, 251
    parts = [card(x, y, w, 268)]
    # The coupon: a pink stub with the amount, a dashed tear line, and the claim side.
    cy = y + 22
    parts.append(f'<rect x="{x + 16}" y="{cy}" width="{w - 32}" height="92" rx="12" fill="url(#coupon)"/>')
    parts.append(f'<line x1="{x + 118}" y1="{cy + 10}" x2="{x + 118}" y2="{cy + 82}" stroke="#FFFFFF" '
                 f'stroke-width="1.5" stroke-dasharray="4 4" stroke-opacity="0.8"/>')
    parts.append(f'<circle cx="{x + 118}" cy="{cy}" r="7" fill="#FFFFFF"/><circle cx="{x + 118}" cy="{cy + 92}" r="7" fill="#FFFFFF"/>')
    parts.append(text(x + 67, cy + 56, 40, "¥50", weight="bold"))
    parts.append(text(x + 67, cy + 78, 12, "满199可用", opacity=0.9))
    parts.append(text(x + 176, cy + 38, 17, "优惠券", weight="bold"))
    parts.append(f'<rect x="{x + 141}" y="{cy + 52}" width="70" height="24" rx="12" fill="#FFFFFF"/>')
    parts.append(text(x + 176, cy + 69, 12, "立即领取", fill=ACCENT, weight="bold"))
    # Two goods under it.
    parts.append(goods_row(x + 16, y + 134, w - 32, "券后 ¥19.9", "#FFE1EA"))
    parts.append(goods_row(x + 16, y + 196, w - 32, "券后 ¥39.0", "#FFEBD6"))
    # A cart rolling in from the left and coins around.
    cart = (f'<g transform="translate(20 472)">'
            f'<circle cx="40" cy="40" r="38" fill="#FFFFFF"/>'
            f'<path d="M18 26 L25 26 L31 50 L58 50 L63 32 L27 32" fill="none" stroke="{ACCENT}" stroke-width="4" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="34" cy="58" r="4" fill="{ACCENT}"/><circle cx="55" cy="58" r="4" fill="{ACCENT}"/></g>')
    parts.append(cart)
    parts += [coin(318, 228, 17), coin(296, 500, 22), coin(44, 246, 12, 0.9),
              sparkle(330, 300, 9), sparkle(40, 330, 7), sparkle(250, 545, 8, 0.8)]
    return "".join(parts)


def rebate_scene():
    x, y, w = 62, 222, 251
    parts = [card(x, y, w, 226)]
    # The notice of a credited rebate.
    parts.append(f'<circle cx="{x + 40}" cy="{y + 42}" r="20" fill="#FFE3EC"/>')
    parts.append(f'<path d="M{x + 31} {y + 42} L{x + 38} {y + 49} L{x + 50} {y + 35}" fill="none" stroke="{ACCENT}" '
                 f'stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
    parts.append(text(x + 72, y + 38, 16, "返利已到账", fill="#333333", weight="bold", anchor="start"))
    parts.append(text(x + 72, y + 58, 12, "订单确认收货后自动发放", fill="#999999", anchor="start"))
    parts.append(text(x + w / 2, y + 120, 44, "+¥12.80", fill=ACCENT, weight="bold"))
    # The three steps of an order.
    steps = [("下单", x + 45), ("确认收货", x + w / 2), ("返利到账", x + w - 45)]
    line_y = y + 170
    parts.append(f'<line x1="{x + 45}" y1="{line_y}" x2="{x + w - 45}" y2="{line_y}" stroke="#FFC2D5" stroke-width="3"/>')
    for label, sx in steps:
        parts.append(f'<circle cx="{sx}" cy="{line_y}" r="8" fill="{ACCENT}"/><circle cx="{sx}" cy="{line_y}" r="3" fill="#FFFFFF"/>')
        parts.append(text(sx, line_y + 30, 12, label, fill="#666666"))
    # A wallet with coins flying into it.
    wallet = (f'<g transform="translate(236 494)">'
              f'<rect x="0" y="18" width="96" height="66" rx="14" fill="#FFFFFF"/>'
              f'<rect x="0" y="18" width="96" height="20" rx="10" fill="#FFD6E3"/>'
              f'<rect x="58" y="44" width="38" height="24" rx="8" fill="{ACCENT}"/>'
              f'<circle cx="72" cy="56" r="4.5" fill="#FFFFFF"/></g>')
    parts.append(wallet)
    parts += [coin(262, 486, 13), coin(300, 474, 17), coin(336, 492, 11, 0.9), coin(64, 500, 20),
              sparkle(46, 250, 9), sparkle(330, 236, 8), sparkle(120, 540, 7, 0.8)]
    return "".join(parts)


def person(cx, cy, r, plate="#FFFFFF", figure=ACCENT):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{plate}"/>'
            f'<circle cx="{cx}" cy="{cy - r * 0.2:.1f}" r="{r * 0.3:.1f}" fill="{figure}"/>'
            f'<path d="M{cx - r * 0.52:.1f} {cy + r * 0.55:.1f} Q{cx} {cy - r * 0.05:.1f} {cx + r * 0.52:.1f} {cy + r * 0.55:.1f} Z" '
            f'fill="{figure}"/>')


def invite_scene():
    cx, cy = 187.5, 330
    friends = [(82, 262), (300, 280), (96, 420), (290, 430)]
    parts = []
    for fx, fy in friends:
        parts.append(f'<line x1="{cx}" y1="{cy}" x2="{fx}" y2="{fy}" stroke="#FFFFFF" stroke-width="2" '
                     f'stroke-dasharray="5 5" stroke-opacity="0.7"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="74" fill="#FFFFFF" fill-opacity="0.16"/>')
    parts.append(person(cx, cy, 56))
    for fx, fy in friends:
        parts.append(person(fx, fy, 30, "#FFFFFF", "#B06BF0"))
    # Rewards that the friends' orders bring.
    for bx, by, label in ((228, 236, "+¥5"), (120, 370, "+¥8")):
        parts.append(f'<rect x="{bx}" y="{by}" width="58" height="28" rx="14" fill="#FFC83D"/>')
        parts.append(text(bx + 29, by + 20, 15, label, fill="#8A4B00", weight="bold"))
    # A gift box below.
    gift = (f'<g transform="translate(147 452)">'
            f'<rect x="0" y="26" width="81" height="58" rx="8" fill="#FFFFFF"/>'
            f'<rect x="-6" y="12" width="93" height="22" rx="6" fill="#FFE3EC"/>'
            f'<rect x="33" y="12" width="15" height="72" fill="{ACCENT}"/>'
            f'<path d="M40 12 C24 -6 10 8 26 12 Z M41 12 C57 -6 71 8 55 12 Z" fill="{ACCENT}"/></g>')
    parts.append(gift)
    parts += [coin(70, 520, 16), coin(312, 515, 13, 0.9), sparkle(330, 220, 9), sparkle(40, 350, 8),
              sparkle(250, 560, 7, 0.8)]
    return "".join(parts)


def draw_guide():
    guide_page("1", "#FF8DB0", ACCENT, "领券购物 省钱更多", "海量淘宝天猫优惠券，先领券再下单", coupon_scene())
    guide_page("2", "#FF9F68", "#F4477A", "购物返利 轻松到账", "每一笔订单都有返利，提现到支付宝", rebate_scene())
    guide_page("3", "#A774F2", ACCENT, "邀请好友 一起赚钱", "好友购物你也拿奖励，越邀越多", invite_scene())


# ---------------------------------------------------------------- launch images, one per screen size

def launch_image(name, width, height):
    defs = linear("bg", [(0, "#FF5C8D", 1), (1, "#E92F6C", 1)])
    cx, cy = width / 2, height * 0.40
    size = width * 0.27
    body = (f'<rect x="0" y="0" width="{width}" height="{height}" fill="url(#bg)"/>' + bubbles(width, height)
            + f'<circle cx="{cx}" cy="{cy}" r="{size * 0.95:.1f}" fill="#FFFFFF" fill-opacity="0.12"/>'
            + logo(cx, cy, size)
            + text(cx, cy + size * 0.5 + 58, round(width * 0.1), "省钱返利", weight="bold")
            + text(cx, cy + size * 0.5 + 90, round(width * 0.042), "领券购物 · 下单返利", opacity=0.85)
            + text(cx, height - 36, 12, "购物省钱好帮手", opacity=0.6))
    write_outlined(f"{name}.svg", svg(width, height, body, defs))


def write_outlined(name, content):
    """Writes the drawing with its texts turned into outlines: the first frame then draws the launch
    image without loading a font."""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, name)
        with open(source, "w", encoding="utf-8") as f:
            f.write(content)
        subprocess.run(["rsvg-convert", "-f", "svg", "-o", os.path.join(OUT, name), source], check=True)


def draw_launch_images():
    for name, (w, h) in {"LaunchImage-700": (320, 480), "LaunchImage-700-568h": (320, 568),
                         "LaunchImage-800-667h": (375, 667), "LaunchImage-800-Portrait-736h": (414, 736)}.items():
        launch_image(name, w, h)


# ---------------------------------------------------------------- the goods placeholder (JPEG)

def draw_placeholder():
    size = 400
    drawing = (f"viewbox 0 0 {size} {size}\nfill '#F2F2F4'\nrectangle 0,0 {size},{size}\n"
               + logo_mvg(size / 2, size / 2, size * 0.34, "#E8E8EC", "#DCDCE2", "#E8E8EC") + "\n")
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "placeholder.mvg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(drawing)
        subprocess.run(["/usr/bin/convert", "-size", f"{size}x{size}", "mvg:" + source, "-quality", "88",
                        os.path.join(OUT, "APP底图.jpg")], check=True)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    draw_tab_icons()
    draw_back_images()
    draw_separator()
    draw_guide()
    draw_launch_images()
    draw_placeholder()
    # The screens' own pictures, each set in a module of its own.
    import detail_images
    import goods_images
    import home_bar_images
    import list_images
    import mine_images
    for module in (goods_images, list_images, detail_images, home_bar_images, mine_images):
        module.draw()
