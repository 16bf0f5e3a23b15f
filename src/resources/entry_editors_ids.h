// Resource IDs of the entry data pages; their controls carry the IDs the
// pages bind by number.
#pragma once

#define IDD_BLOCK_DATA 137
#define IDD_CHARA_PAGE1 140
#define IDD_CHARA_PAGE2 200
#define IDD_CHARA_PAGE3 143
#define IDD_CHARA_FLOW 201
#define IDD_ITEM_PAGE1 202
#define IDD_ITEM_PAGE2 203
