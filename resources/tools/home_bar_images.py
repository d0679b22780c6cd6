"""The home screen's bar pictures and the banner's placeholder."""
from draw_images import svg, write, text, linear

WHITE = 'fill="none" stroke="#FFFFFF" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"'


def draw_scanner():
    corners = "".join(f'<path d="{d}" {WHITE}/>' for d in (
        "M2 7 L2 2 L7 2", "M14 2 L19 2 L19 7", "M19 14 L19 19 L14 19", "M7 19 L2 19 L2 14"))
    write("sys.svg", svg(21, 21, corners + f'<path d="M5 10.5 L16 10.5" {WHITE}/>'))


def draw_messages():
    bell = (f'<path d="M5 16 L5 10 A6 6 0 0 1 17 10 L17 16 L19 18 L3 18 Z" {WHITE}/>'
            f'<path d="M9 20 A2 2 0 0 0 13 20" {WHITE}/>'
            '<circle cx="17.5" cy="4.5" r="3" fill="#FFD400"/>')
    write("new.svg", svg(22, 22, bell))


def draw_search_field():
    write("homeNavbg.svg", svg(235, 28, '<rect x="0.5" y="0.5" width="234" height="27" rx="14" '
                                        'fill="#FFFFFF" fill-opacity="0.28" stroke="#FFFFFF" stroke-opacity="0.5"/>'))
    write("search.svg", svg(21, 21, f'<circle cx="9" cy="9" r="6" {WHITE}/><path d="M13.5 13.5 L18.5 18.5" {WHITE}/>'))


def draw_banner_placeholder():
    defs = linear("bg", [(0, "#FDE3EC", 1), (1, "#F7F7FA", 1)], x2=1, y2=1)
    body = ('<rect width="375" height="160" fill="url(#bg)"/>'
            '<circle cx="187.5" cy="68" r="26" fill="#F43E79" fill-opacity="0.18"/>'
            '<path d="M175 68 L185 78 L201 58" fill="none" stroke="#F43E79" stroke-opacity="0.45" '
            'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
            + text(187.5, 124, 15, "省钱购物 就在这里", fill="#F43E79", opacity=0.5))
    write("home_ carousel.svg", svg(375, 160, body, defs))


def draw():
    draw_scanner()
    draw_messages()
    draw_search_field()
    draw_banner_placeholder()
