--------------------------------------------------------------------------------
[B0400001-BAL] 01 Riverbend Bakery Pty Ltd                             PAGE 0001
--------------------------------------------------------------------------------
ASSETS                                                                          
  Cash at Bank                            32,922                                
  Stock on Hand                            1,800                                
  Debtors - Cafe Lune                        880                                
  Shares in Coastal Foods                  6,375                                
                                       ---------                                
Total Assets                                        41,977                      
LIABILITIES                                                                     
  GST Collected                            1,430                                
  Creditors                                3,300                                
                                       ---------                                
Total Liabilities                                    4,730                      
                                                 ---------                      
NET ASSETS                                                    37,247            
EQUITY                                                                          
  Owner's Capital                         31,500                                
  Current Year Profit                      5,747                                
                                       ---------                                
TOTAL EQUITY                                                  37,247            
