#pragma once

// The orders a goods list can come in; equal goods keep the catalogue's order (by id).
enum class GoodsSort {
    Catalogue,
    Newest,
    Sales,
    PriceUp,
    PriceDown,
    Rebate,
};
