"""The account screens' pictures: the logged-out page's figure and the login screen's account marks.

Run: cd resources/tools && python3 -c "import account_images; account_images.draw()"
"""
from draw_images import svg, write, text, ACCENT, GREY


def not_logged_on():
    """A pale disc holding a grey figure with a padlock badge in the accent colour, 220 x 220 points."""
    return ('<circle cx="110" cy="110" r="96" fill="#FDEEF3"/>'
            '<circle cx="110" cy="110" r="72" fill="#FFFFFF"/>'
            f'<circle cx="106" cy="88" r="24" fill="{GREY}" opacity="0.55"/>'
            f'<path d="M62 160 C62 128 82 118 106 118 C130 118 150 128 150 160 Z" fill="{GREY}" opacity="0.55"/>'
            f'<circle cx="150" cy="150" r="26" fill="{ACCENT}"/>'
            '<path d="M141 146 L141 139 A9 9 0 0 1 159 139 L159 146" fill="none" stroke="#FFFFFF" '
            'stroke-width="3.5" stroke-linecap="round"/>'
            '<rect x="136" y="145" width="28" height="20" rx="4" fill="#FFFFFF"/>'
            f'<circle cx="150" cy="154" r="3" fill="{ACCENT}"/>'
            f'<path d="M150 155 L150 160" stroke="{ACCENT}" stroke-width="2.5" stroke-linecap="round"/>')


def account_mark(colour, glyph):
    """A round mark of the account's colour with its first character in white, 60 x 60 points."""
    return f'<circle cx="30" cy="30" r="29" fill="{colour}"/>' + text(30, 40, 28, glyph, weight="bold")


def tab_background():
    """The reset screen's tab: white with a pale hairline at the foot, 188 x 47 points, stretched."""
    return '<rect width="188" height="47" fill="#FFFFFF"/><rect y="46" width="188" height="1" fill="#EEEEEE"/>'


def draw():
    write("notlogon.svg", svg(220, 220, not_logged_on()))
    write("taobao.svg", svg(60, 60, account_mark("#FF5000", "淘")))
    write("weixin.svg", svg(60, 60, account_mark("#1AAD19", "微")))
    write("logon_btn1.svg", svg(188, 47, tab_background()))
    write("qq.svg", svg(60, 60, account_mark("#12B7F5", "Q")))
