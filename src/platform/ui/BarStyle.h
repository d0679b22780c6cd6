/*
 * The two looks a bar can take: the default one and black.
 */
#pragma once

enum class BarStyle { Default, Black };
