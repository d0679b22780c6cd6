"""The "我的" tab's pictures: the avatar placeholder, the header marks, the table's backdrop and the
function grid's icons."""
from draw_images import svg, write, linear, ACCENT

WHITE_LINE = 'fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'


def draw_avatar_placeholder():
    body = ('<rect width="50" height="50" fill="#FDE3EC"/>'
            '<circle cx="25" cy="19" r="8" fill="#F7A8C3"/>'
            '<path d="M9 46 C10 35 17 31 25 31 C33 31 40 35 41 46 Z" fill="#F7A8C3"/>')
    write("tx.svg", svg(50, 50, body))


def draw_header_marks():
    pencil = ('<path d="M1.5 9.5 L2.2 6.8 L8 1 L10 3 L4.2 8.8 Z" fill="#FFFFFF"/>'
              '<path d="M8.8 0.2 L9.4 -0.4 L11.4 1.6 L10.8 2.2 Z" fill="#FFFFFF" transform="translate(0 0.6)"/>'
              '<path d="M1 11.4 L13 11.4" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="1"/>')
    write("modify.svg", svg(14, 12, pencil))
    defs = linear("gold", [(0, "#FFD36B", 1), (1, "#F5A623", 1)], x2=1, y2=0)
    badge = ('<path d="M14 0 L70 0 L70 28 L14 28 A14 14 0 0 1 14 0 Z" fill="url(#gold)"/>'
             '<circle cx="11" cy="14" r="3" fill="#FFFFFF" fill-opacity="0.55"/>')
    write("btn.svg", svg(70, 28, badge, defs))
    warning = ('<circle cx="6" cy="6" r="6" fill="#FFD400"/>'
               '<path d="M6 2.6 L6 7" stroke="#D0021B" stroke-width="1.6" stroke-linecap="round"/>'
               '<circle cx="6" cy="9.1" r="0.9" fill="#D0021B"/>')
    write("alipay_warning.svg", svg(12, 12, warning))


def draw_backdrop():
    # Accent above, so that pulling the list down shows the header's colour; grey below.
    body = (f'<rect width="375" height="667" fill="#EFEFF4"/><rect width="375" height="333" fill="{ACCENT}"/>')
    write("me_bg1.svg", svg(375, 667, body))


def draw_setting():
    teeth = "".join(f'<rect x="9.6" y="1.5" width="2.8" height="4" rx="1" fill="#FFFFFF" '
                    f'transform="rotate({a} 11 11)"/>' for a in range(0, 360, 45))
    body = teeth + '<circle cx="11" cy="11" r="6.4" fill="none" stroke="#FFFFFF" stroke-width="2.2"/>' \
                   '<circle cx="11" cy="11" r="2.2" fill="#FFFFFF"/>'
    write("mine_setting.svg", svg(22, 22, body))


def tile(name, size, colour, glyph):
    scale = size / 34
    body = (f'<rect width="{size}" height="{size}" rx="{10 * scale:.1f}" fill="{colour}"/>'
            f'<g transform="scale({scale:.4f})">{glyph}</g>')
    write(f"{name}.svg", svg(size, size, body))


GLYPHS = {
    "mine_order": ("#FF8A3D", f'<rect x="10" y="8" width="14" height="19" rx="2" {WHITE_LINE}/>'
                              f'<path d="M14 8 L14 6 L20 6 L20 8 M13.5 14 L20.5 14 M13.5 18 L20.5 18 M13.5 22 L18 22" {WHITE_LINE}/>'),
    "mine_contact": ("#3DA5FF", f'<path d="M9 19 L9 16 A8 8 0 0 1 25 16 L25 19" {WHITE_LINE}/>'
                                '<rect x="7.5" y="17" width="4" height="7" rx="1.5" fill="#FFFFFF"/>'
                                '<rect x="22.5" y="17" width="4" height="7" rx="1.5" fill="#FFFFFF"/>'
                                f'<path d="M24.5 24 C24.5 27 21 27.5 18 27.5" {WHITE_LINE}/>'),
    "mine_footprint": ("#34C38F", '<ellipse cx="13" cy="15" rx="3.6" ry="5.4" fill="#FFFFFF"/>'
                                  '<ellipse cx="21" cy="20" rx="3.6" ry="5.4" fill="#FFFFFF"/>'
                                  '<circle cx="13" cy="23.5" r="2" fill="#FFFFFF"/>'
                                  '<circle cx="21" cy="11.5" r="2" fill="#FFFFFF"/>'),
    "mine_cart": (ACCENT, f'<path d="M7 9 L10 9 L13 21 L24 21 L26.5 12.5 L11.2 12.5" {WHITE_LINE}/>'
                          '<circle cx="14" cy="25" r="1.8" fill="#FFFFFF"/><circle cx="23" cy="25" r="1.8" fill="#FFFFFF"/>'),
    "mine_invite": ("#FF5E7E", '<circle cx="14" cy="13" r="4" fill="#FFFFFF"/>'
                               '<path d="M6.5 26 C7 20.5 10 18.5 14 18.5 C18 18.5 21 20.5 21.5 26 Z" fill="#FFFFFF"/>'
                               f'<path d="M25 12 L25 20 M21 16 L29 16" {WHITE_LINE}/>'),
    "mine_grade": ("#F6B100", '<path d="M8 24 L7 12 L12.5 16.5 L17 9 L21.5 16.5 L27 12 L26 24 Z" fill="#FFFFFF"/>'
                              '<rect x="8" y="25.5" width="18" height="2" rx="1" fill="#FFFFFF"/>'),
    "mine_balance": ("#8E6CEF", f'<circle cx="17" cy="17" r="9" {WHITE_LINE}/>'
                                f'<path d="M13.5 12 L17 16 L20.5 12 M17 16 L17 23 M13.5 17 L20.5 17 M13.5 20 L20.5 20" {WHITE_LINE}/>'),
    "mine_shake": ("#00B8D4", f'<rect x="12" y="7" width="10" height="20" rx="2" {WHITE_LINE}/>'
                              f'<path d="M8 13 L6 17 L8 21 M26 13 L28 17 L26 21" {WHITE_LINE}/>'
                              '<circle cx="17" cy="23.5" r="1.2" fill="#FFFFFF"/>'),
    "mine_distribution": ("#F21548", f'<path d="M17 11 L10 22 M17 11 L24 22 M10 22 L24 22" {WHITE_LINE}/>'
                                     '<circle cx="17" cy="10.5" r="3.5" fill="#FFFFFF"/>'
                                     '<circle cx="10" cy="23" r="3.5" fill="#FFFFFF"/>'
                                     '<circle cx="24" cy="23" r="3.5" fill="#FFFFFF"/>'),
    "mine_wallet": ("#FFB020", f'<rect x="7" y="10" width="20" height="15" rx="3" {WHITE_LINE}/>'
                               f'<path d="M9 10 L22 6.5 L23 10 M20 16 L27 16 L27 20 L20 20 Z" {WHITE_LINE}/>'),
    "mine_like": (ACCENT, '<path d="M17 26 C8 20 7 15.5 7.8 13 C9 9 14 8.5 17 12.5 C20 8.5 25 9 26.2 13 '
                          'C27 15.5 26 20 17 26 Z" fill="#FFFFFF"/>'),
}


def draw():
    draw_avatar_placeholder()
    draw_header_marks()
    draw_backdrop()
    draw_setting()
    for name, (colour, glyph) in GLYPHS.items():
        tile(name, 32 if name in ("mine_wallet", "mine_like") else 34, colour, glyph)


if __name__ == "__main__":
    draw()
