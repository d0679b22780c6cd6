"""The coupon goods detail page's pictures: the service mark of its tool bar and the coupon row's
ticket and arrow.

Run: cd resources/tools && python3 -c "import detail_images; detail_images.draw()"
"""
from draw_images import svg, write, ACCENT, GREY

ORANGE = "#F48126"


def service_mark():
    """A headset around a speech bubble, 22 x 22 points, in the tool bar's grey."""
    line = f'fill="none" stroke="{GREY}" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path d="M4 12 L4 10 A7 7 0 0 1 18 10 L18 12" {line}/>'
            f'<rect x="2.2" y="10.5" width="3.6" height="6" rx="1.5" fill="{GREY}"/>'
            f'<rect x="16.2" y="10.5" width="3.6" height="6" rx="1.5" fill="{GREY}"/>'
            f'<path d="M18 16.5 Q18 19.5 13.5 19.8" {line}/>'
            f'<circle cx="12.3" cy="19.8" r="1.3" fill="{GREY}"/>'
            f'<path d="M8.2 8.6 L13.8 8.6 Q14.8 8.6 14.8 9.6 L14.8 12.4 Q14.8 13.4 13.8 13.4 L10.6 13.4 '
            f'L9 14.8 L9 13.4 L8.2 13.4 Q7.2 13.4 7.2 12.4 L7.2 9.6 Q7.2 8.6 8.2 8.6 Z" fill="{GREY}"/>'
            f'<circle cx="9.4" cy="11" r="0.7" fill="#FFFFFF"/><circle cx="11" cy="11" r="0.7" fill="#FFFFFF"/>'
            f'<circle cx="12.6" cy="11" r="0.7" fill="#FFFFFF"/>')


def coupon_ticket():
    """A ticket with notched sides, a dashed tear line and a yuan sign, 24 x 16 points."""
    outline = ("M2 1 L22 1 Q23 1 23 2 L23 5.5 A2.5 2.5 0 0 0 23 10.5 L23 14 Q23 15 22 15 L2 15 "
               "Q1 15 1 14 L1 10.5 A2.5 2.5 0 0 0 1 5.5 L1 2 Q1 1 2 1 Z")
    return (f'<path d="{outline}" fill="{ACCENT}"/>'
            f'<path d="M16.5 2.5 L16.5 13.5" stroke="#FFFFFF" stroke-width="1" stroke-dasharray="1.5 1.5"/>'
            f'<path d="M6.2 4.6 L8.7 7.6 L11.2 4.6 M8.7 7.6 L8.7 12 M6.6 8.6 L10.8 8.6 M6.6 10.6 L10.8 10.6" '
            f'fill="none" stroke="#FFFFFF" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="19.8" cy="8" r="1.3" fill="#FFFFFF"/>')


def right_arrow():
    """A thin chevron pointing right, 8 x 14 points, in the light grey of row accessories."""
    return ('<path d="M1.5 1.5 L6.5 7 L1.5 12.5" fill="none" stroke="#B8B8BE" stroke-width="1.6" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def draw():
    write("productdetail_service.svg", svg(22, 22, service_mark()))
    write("productdetail_coupon.svg", svg(24, 16, coupon_ticket()))
    write("productdetail_right.svg", svg(8, 14, right_arrow()))
