#pragma once

// What a sample good looks like on its pictures.
enum class ProductShape {
    Tshirt,
    Dress,
    Hoodie,
    Trousers,
    Sneaker,
    Handbag,
    Lipstick,
    Bottle,
    Jar,
    BabyBottle,
    DiaperPack,
    SnackBag,
    GiftBox,
    Phone,
    PowerBank,
    Headphones,
    Watch,
    Mug,
    Pillow,
    Lamp,
};
