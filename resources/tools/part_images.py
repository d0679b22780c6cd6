"""Pictures of the search field, the flash sale's coming-goods header and the rebate tutorial page.

Run: cd resources/tools && python3 -c "import part_images; part_images.draw()"
"""
from draw_images import svg, write, text, card, ACCENT, GREY


def magnifier():
    """The search field's lens, 15 x 15 points, grey."""
    line = f'fill="none" stroke="{GREY}" stroke-width="1.6" stroke-linecap="round"'
    return f'<circle cx="6.5" cy="6.5" r="5" {line}/><path d="M10.2 10.2 L14 14" {line}/>'


def microphone():
    """The search field's voice button, 15 x 15 points, grey."""
    line = f'fill="none" stroke="{GREY}" stroke-width="1.4" stroke-linecap="round"'
    return (f'<rect x="5" y="1" width="5" height="8.5" rx="2.5" fill="{GREY}"/>'
            f'<path d="M2.8 7 A4.7 4.7 0 0 0 12.2 7" {line}/>'
            f'<path d="M7.5 11.8 L7.5 14 M5 14 L10 14" {line}/>')


def clock():
    """The coming-goods header's clock, 16 x 16 points, in the accent colour."""
    line = f'fill="none" stroke="{ACCENT}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"'
    return f'<circle cx="8" cy="8" r="6.8" {line}/><path d="M8 4.2 L8 8.3 L10.8 10" {line}/>'


def tutorial_step(y, number, title, lines):
    """One numbered step of the tutorial: a white card with the number in an accent disc."""
    body = card(15, y, 345, 220)
    body += f'<circle cx="52" cy="{y + 40}" r="20" fill="{ACCENT}"/>' + text(52, y + 48, 22, number, weight="bold")
    body += text(84, y + 48, 20, title, fill="#333333", weight="bold", anchor="start")
    for i, line in enumerate(lines):
        body += text(40, y + 100 + i * 34, 16, line, fill="#666666", anchor="start")
    return body


def course():
    """The rebate tutorial: a headline and four steps, 375 points wide and taller than a screen."""
    body = '<rect width="375" height="1160" fill="#F5F5F7"/>'
    body += f'<rect width="375" height="170" fill="{ACCENT}"/>'
    body += text(187.5, 80, 30, "返利教程", weight="bold") + text(187.5, 125, 17, "四步拿返利，省钱又简单", opacity=0.9)
    steps = [
        ("1", "找好货", ["在首页、超高返或搜索里", "挑选带返利的商品"]),
        ("2", "领券下单", ["点商品进入详情页", "先领优惠券，再去商城下单付款"]),
        ("3", "等待到账", ["确认收货后返利自动到账", "在“我的订单”里查看进度"]),
        ("4", "提现", ["绑定支付宝账号", "在“我的”里申请提现即可"]),
    ]
    for i, (number, title, lines) in enumerate(steps):
        body += tutorial_step(200 + i * 240, number, title, lines)
    return body


def draw():
    write("search_search.svg", svg(15, 15, magnifier()))
    write("home_voice.svg", svg(15, 15, microphone()))
    write("home_seckill_time.svg", svg(16, 16, clock()))
    write("course.svg", svg(375, 1160, course()))
