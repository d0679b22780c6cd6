#!/usr/bin/env python3
"""The goods tiles' small pictures: the like hearts, the coupon badge, the rebate mark, the round
overlay of goods that have not started, and the marketplace badges (our own lettering, no logos)."""
from draw_images import svg, write, text, linear, ACCENT, GREY, FONT  # noqa: F401

HEART = ("M8.5 13.8 C8.5 13.8 1.2 9.4 1.2 4.7 C1.2 2.5 2.9 1 4.9 1 C6.4 1 7.7 1.9 8.5 3.3 "
         "C9.3 1.9 10.6 1 12.1 1 C14.1 1 15.8 2.5 15.8 4.7 C15.8 9.4 8.5 13.8 8.5 13.8 Z")


def draw_hearts():
    write("favor.svg", svg(17, 15, f'<path d="{HEART}" fill="none" stroke="#999999" stroke-width="1.3" '
                                   f'stroke-linejoin="round"/>'))
    write("favor1.svg", svg(17, 15, f'<path d="{HEART}" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="1.3" '
                                    f'stroke-linejoin="round"/>'
                                    f'<path d="M4.2 4.6 C4.2 3.6 4.9 2.9 5.8 2.8" fill="none" stroke="#FFFFFF" '
                                    f'stroke-opacity="0.7" stroke-width="1" stroke-linecap="round"/>'))


def draw_voucher():
    # A ticket with a notch at each side; the caption sits in the top half, the amount below.
    ticket = ("M3 0 H47 A3 3 0 0 1 50 3 V10 A3 3 0 0 0 50 16 V23 A3 3 0 0 1 47 26 H3 A3 3 0 0 1 0 23 "
              "V16 A3 3 0 0 0 0 10 V3 A3 3 0 0 1 3 0 Z")
    body = (f'<path d="{ticket}" fill="url(#voucher)"/>'
            '<path d="M5 12.5 H45" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="0.6" '
            'stroke-dasharray="2 1.5"/>')
    defs = linear("voucher", [(0, "#FF6A95", 1), (1, ACCENT, 1)], x2=1, y2=1)
    write("voucher_bg.svg", svg(50, 26, body, defs))


def draw_rebate_mark():
    body = (f'<rect x="0.5" y="0.5" width="13" height="13" rx="3" fill="{ACCENT}"/>'
            + text(7, 10.8, 9.5, "返", weight="bold"))
    write("fan.svg", svg(14, 14, body))


def draw_overlay():
    body = ('<circle cx="55" cy="55" r="55" fill="#000000" fill-opacity="0.5"/>'
            '<circle cx="55" cy="55" r="51" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" '
            'stroke-width="1"/>')
    write("circular.svg", svg(110, 110, body))


def draw_market_badges():
    tmall = ('<rect x="0" y="0" width="18" height="10" rx="2" fill="#E8283B"/>'
             + text(9, 8, 7.5, "天猫", weight="bold"))
    jd = ('<rect x="0.4" y="0.4" width="17.2" height="9.2" rx="2" fill="#FFFFFF" stroke="#D9261C" '
          'stroke-width="0.8"/>' + text(9, 8, 7.5, "京东", fill="#D9261C", weight="bold"))
    write("Tmall.svg", svg(18, 10, tmall))
    write("JD.svg", svg(18, 10, jd))


def draw():
    draw_hearts()
    draw_voucher()
    draw_rebate_mark()
    draw_overlay()
    draw_market_badges()


if __name__ == "__main__":
    draw()
